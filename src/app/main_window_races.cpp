#include "app/main_window.h"

void TForm1::Loadraces() {}

void TForm1::RacesExistClick() {}

void TForm1::ListFilesClick() {}

void TForm1::ListTP() {}

void TForm1::ListFilesDblClick() {}

void TForm1::RadioGroup1Click() {}

void TForm1::onCCClick() {}
