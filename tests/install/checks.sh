# What the checks of an installation and of the package share: counting
# checks (each one's output goes to $staging/last.log, shown when it fails)
# and following the links of the installed documentation.

passed=0
failed=0
check() {  # check DESCRIPTION COMMAND...
    what=$1
    shift
    if "$@" >"$staging/last.log" 2>&1; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $what"
        sed 's/^/    /' "$staging/last.log"
    fi
}

# Every relative link of an HTML page leads to an installed file, and its
# fragment, if any, to an id in that file.
links_resolve() {  # links_resolve PAGE
    page=$1
    dir=$(dirname "$page")
    status=0
    for href in $(xmllint --xpath '//*[local-name()="a" or local-name()="link"]/@href' "$page" |
                  sed 's/ *href="\([^"]*\)"/\1\n/g'); do
        case $href in http:* | https:* | mailto:*) continue ;; esac
        file=${href%%#*}
        frag=
        case $href in *#*) frag=${href#*#} ;; esac
        target=$page
        [ -n "$file" ] && target="$dir/$file"
        if [ ! -f "$target" ]; then
            echo "$page: $href leads nowhere"
            status=1
        elif [ -n "$frag" ] && ! grep -q "id=\"$frag\"" "$target"; then
            echo "$page: $href: no id \"$frag\""
            status=1
        fi
    done
    return $status
}

# Every relative link and picture of a Markdown page, [text](target) or
# ![text](target), leads to an installed file.
markdown_links_resolve() {  # markdown_links_resolve PAGE
    page=$1
    dir=$(dirname "$page")
    status=0
    n=0
    for target in $(grep -o '](\([^) ]*\))' "$page" | sed 's/^](\(.*\))$/\1/'); do
        case $target in http:* | https:* | mailto:* | '#'*) continue ;; esac
        n=$((n + 1))
        [ -f "$dir/${target%%#*}" ] || { echo "$page: $target leads nowhere"; status=1; }
    done
    [ "$n" -gt 0 ] || { echo "$page: no relative link found"; status=1; }
    return $status
}

link_leads_to() {  # link_leads_to LINK TARGET
    [ -L "$1" ] && [ "$(readlink -f "$1")" = "$(readlink -f "$2")" ]
}

hive_names() {  # hive_names HIVE DIR
    grep -qx '\[Software\\Quillbrook\\Flurrydale\]' "$1" && grep -qx "Dir=$2" "$1"
}
