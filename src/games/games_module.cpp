// The games module's own translation unit; the games add theirs beside it.
namespace tavimora::games {
}
