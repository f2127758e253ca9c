// SPDX-License-Identifier: MIT
#include "app/Program.h"
#include "output/ProcessPreparation.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    prepareProcess();
    QApplication application(argc, argv);
    return runProgram(application);
}
