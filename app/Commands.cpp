// The table of the window's commands: adding a command is one row here and its handler in TForm1.
#include "app/Commands.h"

#include "app/TForm1.h"

// Marks a text for Qt's translation tools, which read the sources; the front end translates it
// where it shows it. Defined here so that this file needs no toolkit header.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

// Each row: name, caption, keys, what it does, when it is available, when it is switched on,
// whether the menus and buttons offer it, whether the layout binds its keys, whether its keys work
// in every window.
const std::vector<Command> Commands = {
    {"FullScreen",
     QT_TRANSLATE_NOOP("Commands", "Во весь экран"),
     {"F11"},
     &TForm1::ToggleFullScreen,
     nullptr,
     &TForm1::FullScreen},
    {"LeaveFullScreen",
     QT_TRANSLATE_NOOP("Commands", "Выйти из полноэкранного режима"),
     {"Esc"},
     &TForm1::LeaveFullScreen,
     &TForm1::FullScreen,
     nullptr,
     false},
    {"ZoomIn",
     QT_TRANSLATE_NOOP("Commands", "Увеличить"),
     {"Ctrl+Plus", "Ctrl+="},
     &TForm1::ZoomIn,
     &TForm1::CanZoomIn},
    {"ZoomOut",
     QT_TRANSLATE_NOOP("Commands", "Уменьшить"),
     {"Ctrl+Minus"},
     &TForm1::ZoomOut,
     &TForm1::CanZoomOut},
    {"ZoomToNormal",
     QT_TRANSLATE_NOOP("Commands", "Обычный размер"),
     {"Ctrl+0"},
     &TForm1::ZoomToNormal,
     &TForm1::CanZoomOut},
    {"Pause",
     QT_TRANSLATE_NOOP("Commands", "Пауза"),
     {"Pause", "Ctrl+Space"},
     &TForm1::PauseOrContinue,
     nullptr,
     &TForm1::IsPaused},
    {"Step",
     QT_TRANSLATE_NOOP("Commands", "Один шаг"),
     {"Ctrl+Right"},
     &TForm1::Step,
     &TForm1::IsPaused},
    {"Slower",
     QT_TRANSLATE_NOOP("Commands", "Медленнее"),
     {"Ctrl+Down"},
     &TForm1::SlowerMotion,
     &TForm1::CanGoSlower},
    {"Faster",
     QT_TRANSLATE_NOOP("Commands", "Быстрее"),
     {"Ctrl+Up"},
     &TForm1::FasterMotion,
     &TForm1::CanGoFaster},
    {"Measurements",
     QT_TRANSLATE_NOOP("Commands", "Измерения"),
     {"Ctrl+M"},
     &TForm1::ToggleMeasurementsWindow,
     nullptr,
     &TForm1::MeasurementsWindowShown,
     true,
     false,
     true},
    {"CopyMeasurements",
     QT_TRANSLATE_NOOP("Commands", "Копировать таблицу измерений"),
     {"Ctrl+Shift+C"},
     &TForm1::CopyMeasurementsTable,
     nullptr,
     nullptr,
     true,
     false,
     true},
    {"Trace",
     QT_TRANSLATE_NOOP("Commands", "Следить за электроном"),
     {"T"},
     &TForm1::ToggleTrace,
     nullptr,
     &TForm1::IsTracing},
    {"CopyPicture",
     QT_TRANSLATE_NOOP("Commands", "Копировать картинку"),
     {"Ctrl+C"},
     &TForm1::CopyPicture},
    {"SavePicture",
     QT_TRANSLATE_NOOP("Commands", "Сохранить картинку…"),
     {"Ctrl+S"},
     &TForm1::SavePicture},
    {"Commands",
     QT_TRANSLATE_NOOP("Commands", "Команды"),
     {"Menu", "Shift+F10"},
     &TForm1::ShowCommands,
     nullptr,
     nullptr,
     false},
    {"Help",
     QT_TRANSLATE_NOOP("Commands", "Справка"),
     {"F1"},
     &TForm1::ShowHelp,
     nullptr,
     nullptr,
     true,
     true},
};

const Command *CommandNamed(const std::string &name)
{
    for (const Command &command : Commands)
        if (name == command.Name)
            return &command;
    return nullptr;
}

bool IsAvailable(const Command &command, const TForm1 &form)
{
    return !command.Available || (form.*command.Available)();
}

bool IsChecked(const Command &command, const TForm1 &form)
{
    return command.Checked && (form.*command.Checked)();
}
