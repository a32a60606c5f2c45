/* A small Windows program for the installer's check, built there with MinGW-w64 and run under
 * Wine:
 *   window_probe texts TITLE    prints the texts of the controls of the top-level window
 *                               titled TITLE, one a line in UTF-8 (a message box: its
 *                               buttons, then its text); exit status 1 when there is no such
 *                               window
 *   window_probe window TITLE   shows a window titled TITLE, of a window class of its own,
 *                               until it is closed
 */
#include <stdio.h>
#include <string.h>
#include <windows.h>

static void PrintUtf8(const wchar_t* text) {
    char bytes[4096];
    int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, NULL, NULL);
    if (length > 1) {
        fwrite(bytes, 1, (size_t)(length - 1), stdout);
        fputc('\n', stdout);
    }
}

static BOOL CALLBACK PrintControl(HWND control, LPARAM unused) {
    (void)unused;
    wchar_t text[2048];
    if (GetWindowTextW(control, text, sizeof text / sizeof text[0]) > 0)
        PrintUtf8(text);
    return TRUE;
}

static LRESULT CALLBACK LookAlike(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

int wmain(int argc, wchar_t** argv) {
    if (argc != 3)
        return 2;
    if (wcscmp(argv[1], L"texts") == 0) {
        HWND window = FindWindowW(NULL, argv[2]);
        if (!window)
            return 1;
        EnumChildWindows(window, PrintControl, 0);
        return 0;
    }
    if (wcscmp(argv[1], L"window") == 0) {
        WNDCLASSW type = {0};
        type.lpfnWndProc = LookAlike;
        type.hInstance = GetModuleHandleW(NULL);
        type.lpszClassName = L"WindowProbeLookAlike";
        type.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
        if (!RegisterClassW(&type))
            return 1;
        HWND window = CreateWindowW(type.lpszClassName, argv[2], WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                    CW_USEDEFAULT, CW_USEDEFAULT, 320, 200, NULL, NULL,
                                    type.hInstance, NULL);
        if (!window)
            return 1;
        MSG message;
        while (GetMessageW(&message, NULL, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        return 0;
    }
    return 2;
}
