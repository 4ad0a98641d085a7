#include "app/main_window.h"

void TForm1::loadreg() {}

void TForm1::ReadPilot() {}

void TForm1::CondorPathChange() {}
