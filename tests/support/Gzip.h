// Packs bytes as one gzip member (RFC 1952), for tests of compressed web
// answers; several members joined make a file such as `cat a.gz b.gz` gives.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

QByteArray gzipMember(QByteArrayView bytes);
