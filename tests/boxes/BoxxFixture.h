#pragma once

#include "support/BaseFormFixture.h"

#include "pages/PageCreation.h"

#include <gtest/gtest.h>

// A main window with page 1 loaded and current, start-up over.
struct BoxxFixture : BaseFormFixture, ::testing::Test {
    BoxxFixture()
    {
        form.StartingUp = false;
        form.TopPageButText.Tag = QStringLiteral("1");
        pages::AddLoadedPageTrays(form, 1);
        pages::LoadPageMenuItem(form, 1);
    }

    const QString& chain() const { return form.BoxxArea[1].Tag; }
};
