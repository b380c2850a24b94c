-- Brings the content cache up to date. Nothing is recorded before its hash has been checked, so a
-- run that is cut short at any point is finished by the next.

local Task = require "Core/Task"

local Update = {}

local hot, res = Game.CMgrHot.Instance, Game.CMgrRes.Instance
local PACKAGE_TIMEOUT = 600
local ATTEMPTS_FOR_A_HASH = 3

local function hashOf(path)
    return Game.Files.FileExists(path) and Game.Vexo.VexoUtil.Get(Engine.FileStream(path)) or nil
end

-- Runs the jobs as a group, which retries them.
local function run(jobs)
    local failed = Task.Await(function(done) hot:AddGroup(jobs, done) end)
    if failed.Count > 0 then
        error(failed[0].Name .. " cannot be downloaded", 0)
    end
end

-- `reader` names the job's method that makes a record of the reply.
local function fetchRecord(url, reader)
    local job, record = hot:Create(url), nil
    job:OnFinish(function()
        if not job.IsError then
            record = select(2, pcall(job[reader], job))
        end
    end)
    run {job}
    return type(record) == "userdata" and record or error(job.Name .. " is damaged", 0)
end

-- A job that counts as failed unless the file has this hash; `accept` runs when it has.
local function checkedJob(url, path, hash, resumes, accept)
    local job, mismatches = hot:Create(url, nil, PACKAGE_TIMEOUT, path, false, resumes), 0
    job:OnFinish(function()
        if job.IsError then
            return
        elseif hashOf(path) == hash then
            job.IsError = not accept()
            return
        end
        hot:DeleteFile(path)
        mismatches = mismatches + 1
        job.IsError = true
        if mismatches == ATTEMPTS_FOR_A_HASH then
            job:Dispose()
        end
    end)
    return job
end

local function installFirstPackage(url, report)
    local package = fetchRecord(url .. Game.Vexo.VexoPath._PatchHash, "GetPatchHash")
    local path = res:GetResPath("first.zip")
    local job = checkedJob(url .. "first.zip", path, package.hash, true, function() return true end)
    job:OnProgress(function(progress) report("download", progress) end)
    run {job}

    -- The number of entries is not known beforehand, so the bar only nears its end.
    local entries = 0
    local function onEntry()
        entries = entries + 1
        report("unpack", entries / (entries + 40))
    end
    if not Task.Await(function(done) hot:UnZipFirstAsset(path, onEntry, done) end) then
        error("the first package cannot be unpacked", 0)
    end
    hot:CreateLocalVer()
    hot:SaveLocalPatchHash(package.hash)
    hot:DeleteFile(path)
end

-- Returns how many there were. The dependency manifest comes last, so that it never names a bundle
-- that the cache does not hold yet.
local function fetchChangedFiles(url, report)
    local wanted = fetchRecord(url .. Game.Vexo.VexoPath._Ver, "GetVer")
    local have = hot:GetLocalVer() or Game.Vexo.VexoVersion()
    local bundles, manifest, arrived = {}, {}, 0
    for _, entry in pairs(wanted.list) do
        local path = res:GetResPath(entry.lowName)
        if have:GetHash(entry.lowName) ~= entry.hash or not Game.Files.FileExists(path) then
            local jobs = entry.lowName == Game.Vexo.VexoPath._Dep and manifest or bundles
            -- Beside the old file, which stays until the new one has proved good.
            jobs[#jobs + 1] = checkedJob(url .. entry.lowName, path .. ".new", entry.hash, false, function()
                if not os.rename(path .. ".new", path) then
                    return false
                end
                hot:ReLocalVer(have, entry)
                arrived = arrived + 1
                report("files", arrived / (#bundles + #manifest))
                return true
            end)
        end
    end
    for _, jobs in ipairs {bundles, manifest} do
        if #jobs > 0 then
            run(jobs)
        end
    end
    return #bundles + #manifest
end

-- Within a task. `report(stage, progress)` follows it through "download", "unpack" and "files".
-- Returns how many single files it fetched; a failure is an error.
function Update.Run(report)
    local url = hot:GetAssetUrl()
    if hot:GetLocalPatchHash() == "" then
        installFirstPackage(url, report)
    end
    local count = fetchChangedFiles(url, report)
    res:UnLoadImmediate()
    hot:GetDep()
    return count
end

return Update
