# The program's core, compiled unchanged into both editions: the desktop's CMakeLists.txt and the
# web edition's web/CMakeLists.txt take their shared sources from here, relative to this folder.
# What the main window runs from its start and at every tick:
set(UMBRETT_SHARED_FIRST_SOURCES
  gfx/Color.h gfx/Rect.h gfx/Surface.h gfx/Surface.cpp gfx/Ellipse.cpp gfx/Line.cpp
  gfx/SharpScale.h gfx/SharpScale.cpp
  model/Constants.h model/ExternalField.h model/ExternalField.cpp
  model/Truncate.h model/Truncate.cpp model/Random.h model/Random.cpp
  model/Band.h model/Band.cpp model/Direction.h model/Ion.h model/Ion.cpp
  model/Electron.h model/Electron.cpp model/ElectronMove.cpp model/Tables.cpp
  model/Placement.h model/Placement.cpp
  measure/Measurements.h measure/Measurements.cpp
  panel/Segment.h panel/Segment.cpp panel/FieldBar.h panel/FieldBar.cpp panel/FieldButtons.cpp
  panel/MeanVelocity.h panel/MeanVelocity.cpp panel/VelocityPanels.h panel/VelocityPanels.cpp
  app/TForm1.h app/SetUp.h app/SetUp.cpp app/Tick.cpp app/StartCommand.cpp app/HelpCommands.cpp
  app/Classroom.h app/Classroom.cpp app/ClassroomCommands.cpp
  app/InstrumentTexts.h app/InstrumentTexts.cpp app/FillIn.cpp
  app/Commands.h app/Commands.cpp)
# What runs only once a window or the help is opened or a trace is started, which the desktop's
# program lays out after the rest (CMakeLists.txt).
set(UMBRETT_SHARED_LATE_SOURCES
  measure/MeasurementText.h measure/MeasurementText.cpp measure/Plots.h measure/Plots.cpp
  app/Trace.h app/Trace.cpp
  help/HelpFormat.h help/HelpFormat.cpp help/HelpMessages.h help/HelpMessages.cpp)
list(TRANSFORM UMBRETT_SHARED_FIRST_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(TRANSFORM UMBRETT_SHARED_LATE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
set(UMBRETT_SHARED_SOURCES ${UMBRETT_SHARED_FIRST_SOURCES} ${UMBRETT_SHARED_LATE_SOURCES})
