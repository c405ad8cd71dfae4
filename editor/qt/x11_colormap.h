#pragma once
// On X11 the toolkit gives its windows a colormap of their own. On a TrueColor
// screen that changes no pixel, but tools that compose the screen window by
// window through each window's colormap (xwd -root, for one) then show a box
// lying inside the main window as a black rectangle. The editor's windows take
// the screen's default colormap instead whenever they share its visual.
class QApplication;

namespace pigmora {

// Installs the rule for every window the application shows; does nothing
// off X11.
void UseDefaultColormapOnX11(QApplication& app);

}  // namespace pigmora
