// The generator dialog. This stand-in opens nothing: the page's File menu
// calls openGenerator({ logic, apply }) and waits for it to settle.

/** Opens the generator dialog; settles when it is closed. */
export async function openGenerator() {}
