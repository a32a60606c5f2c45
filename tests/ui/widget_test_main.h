// The entry of every window test program (whole_number_text_test, application_test,
// spin_field_test, window_test).
#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace widgettest {

using TestFactory = std::function<std::unique_ptr<QObject>()>;

// Runs the Qt Test object that makeTest creates, in an environment of its own:
// - the offscreen platform unless QT_QPA_PLATFORM names one (the X runs set xcb);
// - the face the window is laid out with and no other (a font configuration of the build), so
//   that the size checks see the same letters on every machine;
// - a fresh scratch folder as working directory, home and XDG directories, removed afterwards;
// - our application object, with an error box that fails the run instead of waiting for a
//   click nobody makes.
int RunUiTest(int argc, char** argv, const TestFactory& makeTest);

template <class Test> int Run(int argc, char** argv) {
    return RunUiTest(argc, argv, [] { return std::make_unique<Test>(); });
}

} // namespace widgettest
