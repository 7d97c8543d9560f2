#!/usr/bin/env python3
"""Asks an X window to close, as a window manager's close button does: a
WM_DELETE_WINDOW client message (the virtual X server of the tests has no
window manager to send it).

    fermer_fenetre_x.py <window id>
"""
import ctypes
import ctypes.util
import sys


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def main():
    fenetre = int(sys.argv[1], 0)
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(XEvent)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    affichage = x11.XOpenDisplay(None)
    if not affichage:
        sys.exit("no X display")
    evenement = XEvent()
    evenement.xclient.type = 33  # ClientMessage
    evenement.xclient.window = fenetre
    evenement.xclient.message_type = x11.XInternAtom(affichage, b"WM_PROTOCOLS", 0)
    evenement.xclient.format = 32
    evenement.xclient.data[0] = x11.XInternAtom(affichage, b"WM_DELETE_WINDOW", 0)
    evenement.xclient.data[1] = 0  # CurrentTime
    x11.XSendEvent(affichage, fenetre, 0, 0, ctypes.byref(evenement))
    x11.XFlush(affichage)
    x11.XCloseDisplay(affichage)


if __name__ == "__main__":
    main()
