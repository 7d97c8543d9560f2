#pragma once
// What the theme tests change and put back: the theme options and the
// system colours in force (with the application's palette made from them).

#include <gtest/gtest.h>

#include <type_traits>

#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/window/Couleurs.h"
#include "ui/window/systeme/StyleApplication.h"

namespace vx::tests {

class TestTheme : public ::testing::Test {
protected:
    TestTheme()
        : FOptions(OptionsLibrairies().GestionThemesVCL), FCouleurs(CouleursSystemeCourantes()) {}
    ~TestTheme() override {
        OptionsLibrairies().GestionThemesVCL = FOptions;
        DefinirCouleursSysteme(FCouleurs);
        AppliquerStyleApplication();
    }

    static auto& Options() { return OptionsLibrairies().GestionThemesVCL; }

private:
    std::remove_reference_t<decltype(OptionsLibrairies().GestionThemesVCL)> FOptions;
    TCouleursSysteme FCouleurs;
};

}  // namespace vx::tests
