/*
 * Compiles two shader stages, links them into a program and looks up its uniforms. Build works on
 * local GL objects and replaces _program only once linking succeeds. Failures are logged with the
 * driver's text and reported as false.
 */
#include "platform/backend/sdl_gl/GlProgram.h"

#include "platform/core/Log.h"

#include <epoxy/gl.h>

#include <vector>

namespace stopgo::platform {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zero character, so an empty log still yields a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(const std::string& name, GLenum stage, const char* source) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("[Render] shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::~GlProgram() {
    if (_program != 0) {
        glDeleteProgram(_program);
    }
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    _name = name;
    GLuint vs = Compile(_name, GL_VERTEX_SHADER, vertexSource);
    // Compiled even if the vertex stage failed, so one run logs the errors of both.
    GLuint fs = Compile(_name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vs == 0 || fs == 0) {
        // Deleting shader 0 is ignored by GL, so the failed stage needs no test.
        glDeleteShader(vs);
        glDeleteShader(fs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("[Render] shader " + _name + " does not link: " + InfoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    // Reached only after a good link, so a failed rebuild keeps the earlier program. Uniform
    // locations from that one must be looked up again.
    if (_program != 0) {
        glDeleteProgram(_program);
    }
    _program = program;
    return true;
}

void GlProgram::Use() const {
    glUseProgram(_program);
}

int GlProgram::Uniform(const char* name) const {
    return _program != 0 ? glGetUniformLocation(_program, name) : -1;
}

} // namespace stopgo::platform
