[playlist]
File2=notes
File1=a.mp3
File3=gone.wav
NumberOfEntries=3
