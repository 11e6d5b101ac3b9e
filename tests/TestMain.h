// The main of a test executable: the program's own application object around Qt Test.
#pragma once

#include "toolkit/TApplication.h"

#include <QtTest>

// Brackets the tests with the application's Initialize and Finalize and turns what qExec returns,
// zero when everything passed, into the exit code. The inner block ends the test object's life
// before Finalize runs, so its destructor still finds the application set up; result is declared
// outside that block because it has to outlast both the object and the shutdown.
#define UMBRETT_TEST_MAIN(TestClass)                                                               \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        Application->Initialize(argc, argv);                                                       \
        int result = 0;                                                                            \
        {                                                                                          \
            TestClass test;                                                                        \
            result = QTest::qExec(&test, argc, argv);                                              \
        }                                                                                          \
        Application->Finalize();                                                                   \
        return result;                                                                             \
    }
