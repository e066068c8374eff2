/*
 * Splits a command line into words and records what they ask for in a CCommandLineInfo.
 * AfxParseCommandLine does the splitting and calls the virtual ParseParam once per word in order,
 * so a derived class can handle flags of its own.
 */
#include "platform/mfc/command_line_info.h"

#include <string>
#include <vector>

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL) {
    if (bFlag) {
        if (lstrcmpiA(pszParam, "Embedding") == 0)
            m_bRunEmbedded = TRUE;
        else if (lstrcmpiA(pszParam, "Automation") == 0)
            m_bRunAutomated = TRUE;
        // A flag never falls through to become the file name.
        return;
    }
    if (m_strFileName.IsEmpty()) {
        m_strFileName = pszParam;
        m_nShellCommand = FileOpen;
    }
}

// Quotes are dropped but keep blanks: "My File.txt" /Embedding yields My File.txt as the file and
// Embedding as a flag.
void AfxParseCommandLine(CCommandLineInfo& info, LPCSTR lpCmdLine) {
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    bool inWord = false;
    for (const char* at = lpCmdLine ? lpCmdLine : ""; *at; ++at) {
        if (*at == '"') {
            quoted = !quoted;
            // Makes an empty pair of quotes count as a word.
            inWord = true;
        } else if ((*at == ' ' || *at == '\t') && !quoted) {
            if (inWord)
                words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += *at;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(word);
    for (size_t index = 0; index < words.size(); ++index) {
        const std::string& text = words[index];
        bool flag = !text.empty() && (text[0] == '/' || text[0] == '-');
        info.ParseParam(flag ? text.c_str() + 1 : text.c_str(), flag, index + 1 == words.size());
    }
}
