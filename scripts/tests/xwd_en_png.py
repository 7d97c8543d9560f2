#!/usr/bin/env python3
"""A picture of an X screen dump (xwd, 32 bits per pixel) as a PNG file,
with the standard library only: the console's start-up test saves what the
virtual screen showed.

    xwd_en_png.py screen.xwd screen.png
"""
import struct, zlib, sys
d=open(sys.argv[1],'rb').read()
h=struct.unpack('>25I',d[:100])
hs,ver,fmt,depth,w,hgt,xo,bo,bu,bbo,bp,bpp,bpl,vc,rm,gm,bm,bpr,cme,nc=h[:20]
off=hs+nc*12
px=d[off:]
rows=[]
for y in range(hgt):
    r=px[y*bpl:y*bpl+w*4]
    out=bytearray()
    for x in range(w):
        b,g,rr,a=r[4*x],r[4*x+1],r[4*x+2],r[4*x+3]
        if bo==1: a,rr,g,b=r[4*x],r[4*x+1],r[4*x+2],r[4*x+3]
        out+=bytes((rr,g,b))
    rows.append(b'\0'+bytes(out))
raw=b''.join(rows)
def ch(t,dat): return struct.pack('>I',len(dat))+t+dat+struct.pack('>I',zlib.crc32(t+dat)&0xffffffff)
png=b'\x89PNG\r\n\x1a\n'+ch(b'IHDR',struct.pack('>IIBBBBB',w,hgt,8,2,0,0,0))+ch(b'IDAT',zlib.compress(raw,6))+ch(b'IEND',b'')
open(sys.argv[2],'wb').write(png)
