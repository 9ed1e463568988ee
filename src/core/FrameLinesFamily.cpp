/*
 * Creates the lines inside the controls they decorate: the new-box button, viewer, the splitter
 * and edge strip 1. The containers are taken from window, so they must exist before this
 * constructor runs.
 */
#include "FrameLinesFamily.h"

#include "MainWindowControls.h"

namespace core {

using namespace forms;

FrameLinesFamily::FrameLinesFamily(Form& f, MainWindowControls& window)
    : adbutlt(f, "adbutlt"), adbutll(f, "adbutll"), adbutdr(f, "adbutdr"), adbutdb(f, "adbutdb"),
      Div1Line(f, "Div1Line"), Sp1(f.create<Line>("Sp1", &window.MainPanelSplitter)),
      Sp2(f.create<Line>("Sp2", &window.MainPanelSplitter)), SpL(f.create<Line>("SpL", &window.MainPanelSplitter)),
      SpR(f.create<Line>("SpR", &window.MainPanelSplitter)), MPLeft1(f.create<Line>("MPLeft1", &window.MPedge[1]))
{
    for (int i = 0; i <= 1; ++i) {
        adbutlt.define(i, &window.NewBoxxBut);
        adbutll.define(i, &window.NewBoxxBut);
    }
    // Right and bottom have one ring more than top and left, hence a second loop.
    for (int i = 0; i <= 2; ++i) {
        adbutdr.define(i, &window.NewBoxxBut);
        adbutdb.define(i, &window.NewBoxxBut);
    }
    for (int i = 1; i <= 4; ++i)
        Div1Line.define(i, &window.viewer);
}

} // namespace core
