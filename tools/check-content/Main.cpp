#include "app/Launch.h"

int main() { RegisterAllTypes(); }
