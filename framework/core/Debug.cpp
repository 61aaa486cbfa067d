/*
 * Turns log calls into text and hands them to Engine::Log through one local Write. Info and
 * warning, static or from a named logger, get there only with DEBUG_ENABLE_LOG, and a named logger
 * also checks its mute flags up the parent chain. Errors and exceptions skip both checks. Named
 * loggers put the prefix built at construction before the text.
 */
#include "framework/core/Debug.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Log.h"

namespace {

std::string Demangle(const char* name) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, so the deleter has to be std::free, not delete.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                             std::free);
  return status == 0 && out ? std::string(out.get()) : std::string(name);
}

void Write(Engine::LogLevel level, std::string_view message) { Engine::Log::Write(level, message); }

// Info and warning: without DEBUG_ENABLE_LOG nothing is written (a release build logs
// only errors).
void WriteIfEnabled(Engine::LogLevel level, std::string_view message) {
#ifdef DEBUG_ENABLE_LOG
  Write(level, message);
#else
  (void)level;
  (void)message;
#endif
}

}  // namespace

void Debug::Log(std::string_view message, const void*) { WriteIfEnabled(Engine::LogLevel::Info, message); }

void Debug::LogWarning(std::string_view message, const void*) { WriteIfEnabled(Engine::LogLevel::Warning, message); }

void Debug::LogError(std::string_view message, const void*) { Write(Engine::LogLevel::Error, message); }

void Debug::LogException(const std::exception& ex, const void*) {
  Write(Engine::LogLevel::Exception, ExceptionText(ex));
}

void Debug::LogException(std::exception_ptr ex, const void*) {
  Write(Engine::LogLevel::Exception, ExceptionText(ex));
}

bool Debug::isDebugBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

std::string Debug::ExceptionText(const std::exception& ex) {
  return Demangle(typeid(ex).name()) + ": " + ex.what();
}

std::string Debug::ExceptionText(std::exception_ptr ex) {
  // A null pointer must be caught here, since rethrow_exception requires a non-null one; the text
  // is then empty.
  if (!ex) return {};
  try {
    std::rethrow_exception(ex);
  } catch (const std::exception& e) {
    return ExceptionText(e);
  } catch (...) {
    // Works only inside the handler, while the exception is current. A `throw 42` gives "int",
    // with no message part.
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type ? Demangle(type->name()) : std::string("unknown exception");
  }
}

// _fullName must stay declared after _parent and _name, because FullName() reads both. Parent
// "Net" and child "Http" give "Net.Http: ".
Debug::Debug(std::string name, const Debug* parent)
    : _parent(parent), _name(std::move(name)), _fullName(FullName() + ": ") {}

std::string Debug::FullName() const {
  if (!_parent) return _name;
  return _parent->FullName() + "." + _name;
}

bool Debug::IsMute() const {
  // ForceLog before Mute on each logger: a forced child overrides a muted ancestor.
  for (const Debug* at = this; at; at = at->_parent) {
    // The nearest logger with either flag set decides, so a muted child stays muted under a forced
    // parent.
    if (at->ForceLog()) return false;
    if (at->Mute()) return true;
  }
  return false;
}

void Debug::WriteUnlessMuted(Engine::LogLevel level, std::string_view msg) const {
#ifdef DEBUG_ENABLE_LOG
  if (!IsMute()) Write(level, _fullName + std::string(msg));
#else
  (void)level;
  (void)msg;
#endif
}

void Debug::Info(std::string_view msg, const void*) const { WriteUnlessMuted(Engine::LogLevel::Info, msg); }

void Debug::Warn(std::string_view msg, const void*) const { WriteUnlessMuted(Engine::LogLevel::Warning, msg); }

void Debug::Err(std::string_view msg, const void*) const {
  Write(Engine::LogLevel::Error, "LogError:" + _fullName + std::string(msg));
}

void Debug::Ex(const std::exception& ex, const void*) const {
  Write(Engine::LogLevel::Error, _fullName + ExceptionText(ex));
}

void Debug::Ex(std::exception_ptr ex, const void*) const {
  Write(Engine::LogLevel::Error, _fullName + ExceptionText(ex));
}
