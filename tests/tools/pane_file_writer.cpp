// What Save As writes for a pane: the window's logic started from a settings
// file's text, given the pane's text, writes the file's bytes to stdout.
//   pane_file_writer SETTINGS-FILE NAME < PANE-TEXT > FILE
// The tests of the other views compare their saved files with these bytes.
// System colours are resolved as the web page shows them (LightSystemColors).

#include "window_logic.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: pane_file_writer SETTINGS-FILE NAME < PANE-TEXT > FILE\n";
        return 2;
    }
    std::ifstream settingsFile(argv[1], std::ios::binary);
    if (!settingsFile) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    const std::string settings((std::istreambuf_iterator<char>(settingsFile)), {});
    const std::string pane((std::istreambuf_iterator<char>(std::cin)), {});

    lq::WindowLogic logic(lq::Separators { ',', '.' });
    logic.startUp(lq::ProfileFile::fromText(settings));
    const lq::PaneSave save = logic.saveAs(argv[2], pane, lq::LightSystemColors());
    std::cout.write(save.file.bytes.data(), static_cast<std::streamsize>(save.file.bytes.size()));
    return std::cout ? 0 : 1;
}
