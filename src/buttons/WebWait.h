#pragma once

#include <QString>

namespace core {
class BaseForm;
}

namespace buttons {

// While a web fetch blocks the main window: the InfoBar says what is being
// fetched, the window is repainted once so that the text shows, and the top
// and left ZipLines step aside until the fetch ends.
class WebWait {
public:
    WebWait(core::BaseForm& form, const QString& status);
    ~WebWait();
    WebWait(const WebWait&) = delete;
    WebWait& operator=(const WebWait&) = delete;

private:
    core::BaseForm& form_;
    bool zipsShown_;
};

} // namespace buttons
