# orv_layer(NAME DIR [DEPS ...]): a static library of the .cpp files in DIR and its subfolders,
# except the windows in `ui` folders, which make libraries of their own. Files are picked up by
# pattern so that adding a class never touches this file. A layer without sources is an error:
# a library exists only once it has code.
function(orv_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h)
  if(NOT dir MATCHES "(^|/)ui$")
    list(FILTER sources EXCLUDE REGEX "/ui/")
    list(FILTER headers EXCLUDE REGEX "/ui/")
  endif()
  if(NOT sources)
    message(FATAL_ERROR "${name}: no sources in src/${dir}")
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${CMAKE_BINARY_DIR}/generated)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
