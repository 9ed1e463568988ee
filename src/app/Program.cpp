#include "Program.h"

namespace app {

Program::Program(forms::Environment env, core::Platform platform) : app_(env), main_(app_, platform)
{
    app_.setMainForm(main_);
    const QRect work = env.screen->workArea();
    const QSize size(std::min(1000, work.width()), std::min(700, work.height()));
    const QPoint at = work.center() - QPoint(size.width() / 2, size.height() / 2);
    main_.Move(forms::pixelsToTwips(at.x()), forms::pixelsToTwips(at.y()), forms::pixelsToTwips(size.width()),
               forms::pixelsToTwips(size.height()));
}

} // namespace app
