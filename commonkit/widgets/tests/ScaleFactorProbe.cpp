// Prints the system scale factor of a fresh process, whose screen the
// environment describes; with "--no-application", of a process without one.
#include "commonkit/widgets/WidgetUtilities.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    std::unique_ptr<QGuiApplication> application;
    if (argc < 2 || std::strcmp(argv[1], "--no-application") != 0) {
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    std::printf("%.17g\n", CommonKit::getSystemScaleFactor());
    return 0;
}
