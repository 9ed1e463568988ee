#pragma once

#include "ActionRowFamily.h"
#include "ActiveClass.h"
#include "BoxPicturesFamily.h"
#include "BoxTopFamily.h"
#include "BoxxFamily.h"
#include "BoxxListImages.h"
#include "ButtFamily.h"
#include "ConfigForm.h"
#include "FoldHistFamily.h"
#include "FormState.h"
#include "FrameLinesFamily.h"
#include "ItemsPanelFamily.h"
#include "MainWindowControls.h"
#include "PageFamily.h"
#include "Platform.h"
#include "SplashForm.h"
#include "ZipLineForm.h"

#include "forms/Form.h"

#include <memory>

namespace core {

// The main window. Its controls are the data model: a button is one index
// across ButtFamily, a page one index across PageFamily; container Tags hold
// the chains. Subsystem code is free functions taking the BaseForm they work
// on, so tests can build as many independent forms as they like.
class BaseForm : public forms::Form,
                 public MainWindowControls,
                 public FrameLinesFamily,
                 public PageFamily,
                 public ButtFamily,
                 public BoxxFamily,
                 public FoldHistFamily,
                 public BoxxListImages,
                 public ActionRowFamily,
                 public BoxPicturesFamily,
                 public BoxTopFamily,
                 public ItemsPanelFamily,
                 public FormState {
public:
    BaseForm(forms::App& app, Platform platform);

    // The platform services: running windows, shell, files, icons, web.
    const Platform& os() const { return platform_; }

    // The configuration screen, whose option controls hold the live options.
    core::ConfigForm ConfigForm;

    // The start-up splash, while start-up runs.
    std::unique_ptr<SplashForm> StartUp;

    // The running-window tracker.
    ActiveClass Runners;

    // The ZipLines on the top, bottom, left and right screen edges.
    ZipLineForm zipT, zipB, zipL, zipR;

private:
    Platform platform_;
};

} // namespace core
