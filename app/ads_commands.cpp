// Runner commands of the simulated ad services.
#include "app/runner.h"

void addAdsCommands(ScenarioRunner&) {}
