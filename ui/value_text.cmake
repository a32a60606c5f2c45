# Reading field text as a whole number and quoting it in messages, on Qt Core alone: the
# window and the value-text fuzzer both build it from here.
find_package(Qt6 REQUIRED COMPONENTS Core)
add_library(value_text STATIC
    ${CMAKE_CURRENT_LIST_DIR}/visible_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/whole_number_text.cpp
)
bidquill_include_folder(value_text PUBLIC ui)
target_link_libraries(value_text PUBLIC Qt6::Core)
