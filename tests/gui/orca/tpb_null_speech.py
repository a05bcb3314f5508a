"""A speech server for Orca that says nothing.

Orca writes every utterance to its debug log before it hands it to its
speech server; with this one nothing reaches a sound device or the speech
dispatcher, so a test reads what Orca would have said from the log alone.
The log is written a line at a time from the moment speech starts, so that
the test reads each utterance as soon as Orca has made it.
"""
from orca import debug
from orca import speechserver

if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)


class SpeechServer(speechserver.SpeechServer):
    _only = None

    @staticmethod
    def getFactoryName():
        return "Silence"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._only is None:
            SpeechServer._only = SpeechServer()
        return SpeechServer._only

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["Silence", "silence"]

    def getVoiceFamilies(self):
        return []
