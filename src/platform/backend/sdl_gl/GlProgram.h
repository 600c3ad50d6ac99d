#pragma once

#include <string>

namespace stopgo::platform {

// A linked vertex + fragment shader program. Sources are GLSL 330 core written to the GLES 3 subset
// (explicit attribute and output locations, precision qualifiers), so the same text ports to phones.
// Needs a current GL context for its whole life.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // Compiles and links; false with the driver's message logged (the program then draws nothing).
    bool Build(const char* name, const char* vertexSource, const char* fragmentSource);
    bool IsValid() const { return _program != 0; }
    void Use() const;
    // -1 when the uniform does not exist (or was optimised away); setting -1 is a no-op in GL.
    int Uniform(const char* name) const;

private:
    unsigned int _program = 0;
    std::string _name;
};

} // namespace stopgo::platform
