#pragma once
#include "tools/sample_data/tree_writer.h"

namespace sample_data {

// The options menu sheet, its labels lined up with the rows the scene
// highlights. Written after the system pictures, in place of their copy.
void WriteOptionsMenu(TreeWriter& w);

}  // namespace sample_data
