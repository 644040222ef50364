// Runner commands of the screens and the scene flow.
#include "app/runner.h"

void addScreenCommands(ScenarioRunner&) {}
