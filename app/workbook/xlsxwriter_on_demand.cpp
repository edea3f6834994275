// libxlsxwriter is opened when the first workbook is written, not when the program
// starts: with the OpenSSL and minizip it brings along it would add 1.6 MiB of resident
// memory and some 15,000 relocations to every start, for an export that most runs never
// make. The programs are therefore not linked with it; the functions the workbook
// writers call are defined here and hand each call to the library's own. Where the
// library cannot be opened, each of them fails as the library does when it cannot
// allocate, and the export or pelmora-admin reports that the file was not written.
#include <dlfcn.h>
#include <xlsxwriter.h>

namespace {

void* Library() {
    static void* const library = dlopen("libxlsxwriter.so." LXW_SOVERSION, RTLD_NOW | RTLD_LOCAL);
    return library;
}

template <class Function>
Function* Find(const char* name) {
    void* library = Library();
    return library == nullptr ? nullptr : reinterpret_cast<Function*>(dlsym(library, name));
}

}  // namespace

// The library's function of the same name, looked up once.
#define LIBRARY_FUNCTION(name) static auto* const library = Find<decltype(name)>(#name)

extern "C" {

lxw_workbook* workbook_new_opt(const char* filename, lxw_workbook_options* options) {
    LIBRARY_FUNCTION(workbook_new_opt);
    return library != nullptr ? library(filename, options) : nullptr;
}

lxw_error workbook_close(lxw_workbook* workbook) {
    LIBRARY_FUNCTION(workbook_close);
    return library != nullptr ? library(workbook) : LXW_ERROR_MEMORY_MALLOC_FAILED;
}

void lxw_workbook_free(lxw_workbook* workbook) {
    LIBRARY_FUNCTION(lxw_workbook_free);
    if (library != nullptr)
        library(workbook);
}

lxw_worksheet* workbook_add_worksheet(lxw_workbook* workbook, const char* sheetname) {
    LIBRARY_FUNCTION(workbook_add_worksheet);
    return library != nullptr ? library(workbook, sheetname) : nullptr;
}

lxw_format* workbook_add_format(lxw_workbook* workbook) {
    LIBRARY_FUNCTION(workbook_add_format);
    return library != nullptr ? library(workbook) : nullptr;
}

lxw_chart* workbook_add_chart(lxw_workbook* workbook, uint8_t chart_type) {
    LIBRARY_FUNCTION(workbook_add_chart);
    return library != nullptr ? library(workbook, chart_type) : nullptr;
}

void format_set_bold(lxw_format* format) {
    LIBRARY_FUNCTION(format_set_bold);
    if (library != nullptr)
        library(format);
}

void format_set_num_format(lxw_format* format, const char* num_format) {
    LIBRARY_FUNCTION(format_set_num_format);
    if (library != nullptr)
        library(format, num_format);
}

lxw_error worksheet_write_number(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col,
                                 double number, lxw_format* format) {
    LIBRARY_FUNCTION(worksheet_write_number);
    return library != nullptr ? library(worksheet, row, col, number, format)
                              : LXW_ERROR_MEMORY_MALLOC_FAILED;
}

lxw_error worksheet_write_string(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col,
                                 const char* string, lxw_format* format) {
    LIBRARY_FUNCTION(worksheet_write_string);
    return library != nullptr ? library(worksheet, row, col, string, format)
                              : LXW_ERROR_MEMORY_MALLOC_FAILED;
}

lxw_error worksheet_write_datetime(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col,
                                   lxw_datetime* datetime, lxw_format* format) {
    LIBRARY_FUNCTION(worksheet_write_datetime);
    return library != nullptr ? library(worksheet, row, col, datetime, format)
                              : LXW_ERROR_MEMORY_MALLOC_FAILED;
}

lxw_error worksheet_set_column(lxw_worksheet* worksheet, lxw_col_t first_col, lxw_col_t last_col,
                               double width, lxw_format* format) {
    LIBRARY_FUNCTION(worksheet_set_column);
    return library != nullptr ? library(worksheet, first_col, last_col, width, format)
                              : LXW_ERROR_MEMORY_MALLOC_FAILED;
}

void worksheet_freeze_panes(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col) {
    LIBRARY_FUNCTION(worksheet_freeze_panes);
    if (library != nullptr)
        library(worksheet, row, col);
}

lxw_error worksheet_insert_chart_opt(lxw_worksheet* worksheet, lxw_row_t row, lxw_col_t col,
                                     lxw_chart* chart, lxw_chart_options* user_options) {
    LIBRARY_FUNCTION(worksheet_insert_chart_opt);
    return library != nullptr ? library(worksheet, row, col, chart, user_options)
                              : LXW_ERROR_MEMORY_MALLOC_FAILED;
}

lxw_chart_series* chart_add_series(lxw_chart* chart, const char* categories, const char* values) {
    LIBRARY_FUNCTION(chart_add_series);
    return library != nullptr ? library(chart, categories, values) : nullptr;
}

void chart_series_set_categories(lxw_chart_series* series, const char* sheetname,
                                 lxw_row_t first_row, lxw_col_t first_col, lxw_row_t last_row,
                                 lxw_col_t last_col) {
    LIBRARY_FUNCTION(chart_series_set_categories);
    if (library != nullptr)
        library(series, sheetname, first_row, first_col, last_row, last_col);
}

void chart_series_set_values(lxw_chart_series* series, const char* sheetname, lxw_row_t first_row,
                             lxw_col_t first_col, lxw_row_t last_row, lxw_col_t last_col) {
    LIBRARY_FUNCTION(chart_series_set_values);
    if (library != nullptr)
        library(series, sheetname, first_row, first_col, last_row, last_col);
}

void chart_series_set_name_range(lxw_chart_series* series, const char* sheetname, lxw_row_t row,
                                 lxw_col_t col) {
    LIBRARY_FUNCTION(chart_series_set_name_range);
    if (library != nullptr)
        library(series, sheetname, row, col);
}

void chart_title_off(lxw_chart* chart) {
    LIBRARY_FUNCTION(chart_title_off);
    if (library != nullptr)
        library(chart);
}

void chart_axis_set_name(lxw_chart_axis* axis, const char* name) {
    LIBRARY_FUNCTION(chart_axis_set_name);
    if (library != nullptr)
        library(axis, name);
}

void chart_axis_set_label_position(lxw_chart_axis* axis, uint8_t position) {
    LIBRARY_FUNCTION(chart_axis_set_label_position);
    if (library != nullptr)
        library(axis, position);
}

void chart_axis_set_min(lxw_chart_axis* axis, double min) {
    LIBRARY_FUNCTION(chart_axis_set_min);
    if (library != nullptr)
        library(axis, min);
}

void chart_axis_set_max(lxw_chart_axis* axis, double max) {
    LIBRARY_FUNCTION(chart_axis_set_max);
    if (library != nullptr)
        library(axis, max);
}

}  // extern "C"
