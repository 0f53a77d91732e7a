/*
 * Creates the application before the form, as Qt widgets require, then runs the event loop.
 */
#include "platform/Application.h"
#include "player/Main.h"

int main(int argc, char** argv)
{
    const platform::TApplication application(argc, argv, "Tunavo v2.0");
    tunavo::TMainForm mainForm;
    mainForm.show();
    return platform::TApplication::exec();
}
