// The GUI tests run inside one QApplication that lives on main's stack, so that it goes
// before Qt's own process-wide objects do.
#include "gui/Application.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    corvex::gui::setUpApplication(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
