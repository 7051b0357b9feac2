// Ombrel2, the viewer of the suite's projects.

#include "viewer/shell/program/application/COmbrel2App.h"

int main(int argc, char** argv) {
    COmbrel2App application;
    return application.run(argc, argv);
}
