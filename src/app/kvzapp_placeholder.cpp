// Application shell: start-up, main window and document commands.
