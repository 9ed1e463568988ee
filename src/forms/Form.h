#pragma once

#include "Surface.h"

#include <QMargins>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace forms {

class App;
class FormWidget;

enum UnloadModeValue { vbFormControlMenu = 0, vbFormCode = 1, vbAppWindows = 2 };
enum WindowStateValue { vbNormal = 0, vbMinimized = 1, vbMaximized = 2 };

// A top-level window. Left and Top are screen twips of the frame; Width and
// Height include the frame; layout uses ScaleWidth and ScaleHeight.
class Form : public Surface {
public:
    Form(App& app, QString name);
    ~Form() override;

    App& app() const { return app_; }
    bool tearingDown() const { return tearingDown_; }

    const QString& Caption() const { return caption_; }
    void setCaption(const QString& caption);
    int BorderStyle = 2; // 0 none, 1 fixed single, 2 sizable
    // Window flags for the Qt window (frameless tool windows for edge lines);
    // set before the first Show.
    Qt::WindowFlags windowFlags = Qt::Window;
    // False for a window no task list shows (a splash screen, an edge
    // strip): it carries no icon, which spares converting and sending the
    // program's icon a second time as its window is made. Set before the
    // first Show. A window that shows in a task list gets the program's icon
    // just after its first frame reached the screen: converting and sending
    // the icon then does not hold that frame back.
    bool TaskIcon = true;
    int WindowState() const { return windowState_; }
    // A change of state raises Resize, as a change of size does.
    void setWindowState(int state);

    void Show();
    void Hide();
    // Raised as Show makes the window visible, before it appears on the
    // screen: what the handler draws is in the window's first frame.
    std::function<void(Form&)> onShow;
    // Raises QueryUnload and Unload; false when a handler cancelled.
    bool Unload(int unloadMode = vbFormCode);
    std::function<void(Form&, int& Cancel, int UnloadMode)> QueryUnload;
    std::function<void(Form&, int& Cancel)> onUnload;
    // From its Unload handler on, unless that cancelled.
    bool unloading() const { return unloading_; }
    // Ends every edit of a list entry's text open in this window as a click
    // elsewhere ends it, each decided on by its AfterLabelEdit on return.
    void EndLabelEdits();
    // Runs with the native window's id each time the window is about to be
    // mapped, to set what the window manager reads at that moment.
    std::function<void(quintptr windowId)> beforeMap;

    bool isShowing() const override { return Visible(); }
    QRect pixelRect() const override;
    QSize clientPixelSize() const override;
    QWidget* clientWidget() const override;
    // The client area's top-left corner on the screen, in pixels.
    QPoint clientOrigin() const;
    // Frame widths around the client area, in pixels, as the window manager
    // reports them once the window is shown.
    QMargins frameMargins() const { return frame_; }
    // UpdateWindow: paints pending changes now.
    void updateNow();
    // Renders the window as it looks now, shown or not (widgets are created
    // as needed).
    QImage snapshot();

    // A design-time control (or timer, which has no container) outside any
    // array, owned by the form.
    template <class T, class... Args>
    T& create(const QString& name, Container* container, Args&&... args)
    {
        auto owned = std::make_unique<T>(*this, name, -1, nullptr, std::forward<Args>(args)...);
        T& control = *owned;
        control.markDesignTime();
        singles_.push_back(std::move(owned));
        if constexpr (std::is_base_of_v<Control, T>) {
            if (container)
                control.setContainer(*container);
        }
        return control;
    }

protected:
    void realize() override;
    void applyGeometry() override;
    QWidget* createWidget(QWidget* parent) override;

private:
    friend class FormWidget;
    // Geometry changed by the user or the window manager.
    void widgetMoved();
    // A window with a border, in its normal state, whose frame has just become known,
    // or that is shown again with its frame known, comes wholly onto the
    // screen's work area, frame and all, made smaller where it is larger:
    // before the frame was known it was placed by its inside alone, and a
    // window manager may then put its title bar off the screen.
    void keepFrameOnScreen(const QRect& frameRect);
    void widgetResized();
    // Minimised, maximised or restored by the user or the window manager.
    void widgetStateChanged();
    void widgetActivated();
    void applyWindowState();

    App& app_;
    QString caption_;
    int windowState_ = vbNormal;
    QMargins frame_;
    bool tearingDown_ = false;
    bool unloading_ = false;
    bool syncing_ = false;
    std::vector<std::unique_ptr<Object>> singles_;
};

} // namespace forms
