// Columns lined up for a terminal: each as wide as its widest cell, two blanks apart.
#pragma once

#include <string>
#include <vector>

namespace pelmora {

// Cells are UTF-8; a row may have fewer cells than others. Right-aligned columns are
// named by index in `rightAligned`. Every line ends in "\n", without trailing blanks.
std::string AlignedTable(const std::vector<std::vector<std::string>>& rows,
                         const std::vector<std::size_t>& rightAligned = {});

}  // namespace pelmora
