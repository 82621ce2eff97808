// The backup-file document's share of App.
#pragma once

class BackupApp
{
};
