#!/usr/bin/env bash
# A PostgreSQL server of the tests' own, in a folder of their own:
#   scripts/pg-test-server.sh start DIR   initdb into DIR, start the server on a socket in DIR,
#                                         print its URL (postgresql://USER@/postgres?host=DIR&port=PORT)
#   scripts/pg-test-server.sh stop DIR    stop it and remove DIR
#   scripts/pg-test-server.sh kill DIR    stop it at once as a crash or power cut would (-m immediate),
#                                         keeping DIR; restart DIR starts it again on the same socket
# The server listens on no network address, only on its Unix socket in DIR, where every local
# user of the machine is trusted. The server never runs as root: as root it runs as the system
# user kelvo-pgtest (made when missing); otherwise as the calling user.
set -euo pipefail
BIN="${KZ_PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}"
ACTION="${1:-}"
DIR="${2:-}"
if [ -z "$ACTION" ] || [ -z "$DIR" ]; then
    echo "usage: $0 start|stop|kill|restart DIR" >&2
    exit 2
fi
if [ ! -x "$BIN/pg_ctl" ]; then
    echo "pg-test-server: no PostgreSQL server installed (scripts/deps.sh installs it)" >&2
    exit 1
fi

OWNER="$(id -un)"
as_owner() { "$@"; }
if [ "$(id -u)" -eq 0 ]; then
    OWNER=kelvo-pgtest
    if ! id "$OWNER" >/dev/null 2>&1; then
        useradd --system --no-create-home --shell /usr/sbin/nologin "$OWNER"
    fi
    as_owner() { runuser -u "$OWNER" -- "$@"; }
fi

serve() {
    as_owner "$BIN/pg_ctl" -D "$DIR/data" -l "$DIR/server.log" -w -t 60 \
        -o "-c listen_addresses='' -c unix_socket_directories='$DIR' -c unix_socket_permissions=0777 -p $1 -c fsync=off" \
        start >/dev/null || { cat "$DIR/server.log" >&2; exit 1; }
}

case "$ACTION" in
start)
    if [ -e "$DIR" ] && [ -n "$(ls -A "$DIR" 2>/dev/null)" ]; then
        echo "pg-test-server: $DIR is not empty" >&2
        exit 1
    fi
    mkdir -p "$DIR"
    DIR="$(cd "$DIR" && pwd)"
    # Reached by the server's user as well: the folders above it must be open to it.
    chmod 755 "$DIR"
    mkdir "$DIR/data"
    chown "$OWNER" "$DIR" "$DIR/data"
    echo "$OWNER" >"$DIR/owner"
    as_owner "$BIN/initdb" -D "$DIR/data" -U "$OWNER" --auth=trust --encoding=UTF8 --locale=C.UTF-8 >"$DIR/initdb.log" 2>&1 ||
        { cat "$DIR/initdb.log" >&2; exit 1; }
    # A free port number only names the socket file; nothing listens on the network.
    PORT=$(( 20000 + RANDOM % 20000 ))
    while [ -e "$DIR/.s.PGSQL.$PORT" ]; do PORT=$(( PORT + 1 )); done
    serve "$PORT"
    echo "$PORT" >"$DIR/port"
    echo "postgresql://$OWNER@/postgres?host=$DIR&port=$PORT"
    ;;
stop)
    # A folder start did not make (no owner file of its own) is not touched.
    [ -f "$DIR/owner" ] || exit 0
    if [ -f "$DIR/data/postmaster.pid" ]; then
        as_owner "$BIN/pg_ctl" -D "$DIR/data" -m fast -w stop >/dev/null || true
    fi
    # Only what start made: the server's folder and the files start wrote beside it.
    rm -rf "$DIR/data" "$DIR/owner" "$DIR/port" "$DIR/initdb.log" "$DIR/server.log"
    rmdir "$DIR" 2>/dev/null || true
    ;;
kill)
    as_owner "$BIN/pg_ctl" -D "$DIR/data" -m immediate -w stop >/dev/null
    ;;
restart)
    serve "$(cat "$DIR/port")"
    ;;
*)
    echo "usage: $0 start|stop|kill|restart DIR" >&2
    exit 2
    ;;
esac
