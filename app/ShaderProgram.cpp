/*
 * Builds an OpenGL program from a vertex and a fragment source that share one set of defines.
 * Compile returns a shader or 0 and Build links the pair; a failure at either step logs GL's
 * message and leaves no program behind. Building and destroying need a current GL context.
 */
#include "app/ShaderProgram.h"

#include <vector>

#include "engine/core/Log.h"

namespace app {
namespace {

GLuint Compile(const std::string& name, GLenum stage, const char* source,
               const std::string& defines) {
    // GLSL wants #version first, so the sources must not carry their own. The #line directive
    // makes the line numbers in error messages count from the top of `source`, not from the
    // defines.
    std::string text = "#version 330 core\n" + defines + "\n#line 1\n" + source;
    const char* ptr = text.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &ptr, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed byte, so an empty log still prints as an empty string.
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        engine::Log::Error("Shader '{}' ({}) does not compile: {}", name,
                           stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() { Destroy(); }

bool ShaderProgram::Build(const std::string& name, const char* vertex, const char* fragment,
                          const std::string& defines) {
    Destroy();
    GLuint vs = Compile(name, GL_VERTEX_SHADER, vertex, defines);
    // Both stages are compiled before the check, so one run logs the errors of both.
    GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragment, defines);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // This only marks the shaders: GL keeps them while they are attached and frees them with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
        glGetProgramInfoLog(program, length, nullptr, log.data());
        engine::Log::Error("Shader '{}' does not link: {}", name, log.data());
        Destroy();
        return false;
    }
    return true;
}

void ShaderProgram::Destroy() {
    if (program) glDeleteProgram(program);
    program = 0;
}

GLint ShaderProgram::Uniform(const char* uniformName) const {
    // glUniform calls silently ignore a location of -1.
    return program ? glGetUniformLocation(program, uniformName) : -1;
}

}  // namespace app
