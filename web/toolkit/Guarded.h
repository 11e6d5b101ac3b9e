// Every call into the program from the page runs guarded: what escapes it is reported as the
// desktop's message loop reports what escapes a handler.
#pragma once

#include "toolkit/Exception.h"
#include "toolkit/TApplication.h"
#include "toolkit/Translate.h"

#include <exception>

// The page goes on after the report; a JavaScript error thrown through the program is not caught.
template <class Command> void Guarded(Command command)
{
    try {
        command();
    } catch (const Exception &exception) {
        Application->ShowException(exception);
    } catch (const std::exception &exception) {
        Application->ShowException(Exception(exception.what()));
    } catch (...) {
        Application->ShowException(Exception(Translate("TApplication", "Неизвестная ошибка")));
    }
}
