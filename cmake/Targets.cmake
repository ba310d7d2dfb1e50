function(gf_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# A library made of every source file under DIR. Sources are globbed so that
# adding a file never needs a build-file edit.
function(gf_glob_lib name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} ${scope} glm::glm nlohmann_json::nlohmann_json fmt::fmt ${ARGN})
  target_compile_definitions(${name} ${scope}
    GF_ASSET_DIR="${PROJECT_SOURCE_DIR}/assets")
  if(srcs)
    gf_warnings(${name})
  endif()
endfunction()

# gf_platform_lib(svc deps...): deps are other service names or link targets.
function(gf_platform_lib svc)
  set(links)
  foreach(dep ${ARGN})
    if(TARGET gf_${dep})
      list(APPEND links gf_${dep})
    elseif(dep MATCHES "^[a-z]+$")
      # A service named before it is declared would silently link "-l<name>".
      message(FATAL_ERROR "gf_platform_lib(${svc}): service '${dep}' must be declared first")
    else()
      list(APPEND links ${dep})
    endif()
  endforeach()
  gf_glob_lib(gf_${svc} src/platform/${svc} ${links})
endfunction()
