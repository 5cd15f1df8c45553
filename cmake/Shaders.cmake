# Compiles the files of assets/shaders into a target. The build runs this same file as a script to write the source.
if(CMAKE_SCRIPT_MODE_FILE)
  file(GLOB_RECURSE shaders "${FOLDER}/*.shader")
  foreach(shader IN LISTS shaders)
    file(READ "${shader}" text)
    string(APPEND rows "R\"glsl(${text})glsl\",\n")
  endforeach()
  file(READ "${FOLDER}/Prelude.glsl" prelude)
  file(WRITE "${OUTPUT}" "#include \"engine/render/EmbeddedShaders.h\"
static constexpr std::string_view sources[] = {${rows}};
std::span<const std::string_view> EmbeddedShaders::Sources() { return sources; }
std::string_view EmbeddedShaders::Prelude() { return R\"glsl(${prelude})glsl\"; }
")
  return()
endif()

function(embed_shaders target)
  set(folder "${PROJECT_SOURCE_DIR}/assets/shaders")
  set(output "${PROJECT_BINARY_DIR}/EmbeddedShaders.cpp")
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*.shader" "${folder}/*.glsl")
  add_custom_command(OUTPUT "${output}" DEPENDS ${files}
                     COMMAND ${CMAKE_COMMAND} "-DFOLDER=${folder}" "-DOUTPUT=${output}" -P "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
  target_sources(${target} PRIVATE "${output}")
endfunction()
