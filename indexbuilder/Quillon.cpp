/*
 * Creates the application object before the main form, as Qt widgets require, then runs the event
 * loop.
 */
#include "indexbuilder/Main.h"
#include "platform/Application.h"

int main(int argc, char** argv)
{
    const platform::TApplication application(argc, argv, "Quillon v1.0");
    quillon::TMainForm mainForm;
    mainForm.show();
    return platform::TApplication::exec();
}
