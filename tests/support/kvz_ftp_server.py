"""A local FTP server for tests: serves ROOT on 127.0.0.1 with a writable user and a user
that may only list and read. Prints "PORT <n>" once listening; stops when stdin closes.

--generated NAME ENTRIES LENGTH (given once per folder) makes the folder NAME of ROOT list ENTRIES
files whose names are LENGTH characters long; the lines are made as the client reads them, and no
file is on disk."""
import argparse
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


class GeneratedListingFS(AbstractedFS):
    """The real file system, but for the folders whose listings are generated."""

    generated = {}  # real path: (entries, name length)

    def listdir(self, path):
        if os.path.realpath(path) in self.generated:
            return iter(())  # not a list: the server then neither sorts nor keeps it
        return super().listdir(path)

    def format_list(self, basedir, listing, ignore_err=True):
        folder = self.generated.get(os.path.realpath(basedir))
        if folder is None:
            yield from super().format_list(basedir, listing, ignore_err)
            return
        entries, length = folder
        for number in range(entries):
            name = ("%06d-" % number).ljust(length, "x")[:length]
            yield ("-rw-r--r--   1 owner    group          10 Mar 01 08:00 %s\r\n" % name).encode()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("--user", default="bauleiter")
    parser.add_argument("--password", default="geheim")
    parser.add_argument("--reader", default="leser")
    parser.add_argument("--reader-password", default="lesen")
    parser.add_argument("--generated", nargs=3, action="append", default=[],
                        metavar=("NAME", "ENTRIES", "LENGTH"))
    args = parser.parse_args()

    logging.basicConfig(level=logging.ERROR)
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    authorizer.add_user(args.reader, args.reader_password, args.root, perm="elr")
    handler = FTPHandler
    handler.authorizer = authorizer
    for name, entries, length in args.generated:
        folder = os.path.join(args.root, name)
        os.makedirs(folder, exist_ok=True)
        GeneratedListingFS.generated[os.path.realpath(folder)] = (int(entries), int(length))
    handler.abstracted_fs = GeneratedListingFS
    handler.auth_failed_timeout = 0
    handler.passive_ports = None
    handler.masquerade_address = None
    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT %d" % server.socket.getsockname()[1], flush=True)

    def watch_stdin():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=watch_stdin, daemon=True).start()
    server.serve_forever(timeout=0.2, blocking=True, handle_exit=True)


if __name__ == "__main__":
    main()
