/*
 * Initializes the application, creates the forms, runs the message loop and returns 0 once the
 * loop ends.
 */
#include "classic/shell/classic_program.h"

#include "classic/shell/about_pop_page.h"
#include "classic/shell/data_rate.h"
#include "classic/shell/main_form.h"
#include "classic/shell/ssid_box.h"

#include <memory>

using namespace sv::vcl;

void CreateClassicForms(TApplication& application) {
    application.CreateForm(Main_Form);
    application.CreateForm(Data_Rate);
    application.CreateForm(About_Pop_Page);
    application.CreateForm(SSID_BOX);
}

int RunClassicProgram() {
    // Held by pointer so that the forms can be destroyed at a chosen point, by reset, before the
    // function returns.
    auto application = std::make_unique<TApplication>();
    application->Initialize();
    CreateClassicForms(*application);
    application->Run();
    // The forms go with the application, the main window's OnDestroy among them.
    application.reset();
    return 0;
}
