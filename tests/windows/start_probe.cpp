// Started by the tests as a program would be: writes the command line it was
// given to the file named by QUILLFEN_PROBE_OUT, whole or not at all.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main() {
    const char* out = std::getenv("QUILLFEN_PROBE_OUT");
    if (!out) return 1;
    const std::string part = std::string(out) + ".part";
    std::FILE* file = std::fopen(part.c_str(), "wb");
    if (!file) return 1;
    const char* line = GetCommandLineA();
    std::fwrite(line, 1, std::strlen(line), file);
    std::fclose(file);
    return MoveFileExA(part.c_str(), out, MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
