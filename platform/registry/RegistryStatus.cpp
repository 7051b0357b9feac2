#include "platform/registry/RegistryStatus.h"

std::string RegStatusText(LSTATUS status) {
    switch (status) {
    case ERROR_SUCCESS:
        return "The operation completed successfully.\n";
    case ERROR_FILE_NOT_FOUND:
        return "The system cannot find the file specified.\n";
    case ERROR_INVALID_HANDLE:
        return "The handle is invalid.\n";
    case ERROR_INVALID_PARAMETER:
        return "The parameter is incorrect.\n";
    case ERROR_MORE_DATA:
        return "More data is available.\n";
    case ERROR_BADDB:
        return "The configuration registry database is corrupt.\n";
    case ERROR_CANTOPEN:
        return "The configuration registry key could not be opened.\n";
    case ERROR_CANTWRITE:
        return "The configuration registry key could not be written.\n";
    case ERROR_KEY_DELETED:
        return "Illegal operation attempted on a registry key that has been marked for deletion.\n";
    case ERROR_NOT_ENOUGH_QUOTA:
        return "Not enough quota is available to process this command.\n";
    default:
        return {};
    }
}
