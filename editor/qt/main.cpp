/*
 * Starts the editor and passes its result on as exit status.
 */
#include "editor/qt/form_window.h"

int main(int argc, char** argv) { return pigmora::EditorWinMain(argc, argv); }
