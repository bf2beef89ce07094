#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# A throw-away self-signed code-signing key, as a school's IT would get one from a
# certificate authority: DIR/key.p12, a PKCS#12 file with the certificate and its private
# key, its password in DIR/password, and the certificate alone in DIR/certificate.pem to
# verify against.
#   make-signing-key.sh OPENSSL DIR
set -euo pipefail
openssl=$1
dir=$2
"$openssl" req -x509 -newkey rsa:2048 -sha256 -days 2 -nodes -subj "/CN=Zapovik test signing" \
  -addext "keyUsage=critical,digitalSignature" -addext "extendedKeyUsage=codeSigning" \
  -keyout "$dir/key.pem" -out "$dir/certificate.pem" 2>/dev/null
echo "a throw-away password" >"$dir/password"
"$openssl" pkcs12 -export -inkey "$dir/key.pem" -in "$dir/certificate.pem" -passout "file:$dir/password" \
  -out "$dir/key.p12"
